// What the start-up does with the save file: the record a player left is never lost to
// a damaged, blank or unreadable file.
#pragma once

// Loads the player record at start-up and returns what loading "Quillon.esav" gave.
// - Loaded: when it can be replaced (its temporary file can be made), the backups are
//   rotated; else the run plays on it, holding all writes, and says so once.
// - Unreadable (there, but cannot be opened or read): said once on standard output; the
//   run plays on a fresh record in memory and writes nothing over the save or backups.
// - Of another version, or refused as damaged (failed check, too large, not a regular
//   file): moved aside unchanged (moveAsideOtherVersion, moveAsideDamaged), then as
//   missing; when it cannot be moved, the backups are still tried, but the run holds all
//   writes and says so once. A folder stays where it is.
// - Missing or refused: the first of "Quillon.bak" and "Quillon.bak2" that loads
//   becomes the record and is saved at once, with a line in "error.txt"; else a fresh
//   record is made and saved. Nothing is rotated, so no good copy is pushed out. When
//   that save fails (a folder in its place, a read-only folder), the run plays on the
//   record in memory and says once on standard output that nothing is saved.
int loadPlayerAtStartUp();
