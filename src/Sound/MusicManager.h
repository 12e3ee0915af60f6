// The game's music: one song playing, one queued behind it, changed with a fade.
// Screens choose songs by file name ("Quillon.eos1".."30" in the game's folder).
#pragma once

#include <SDL_mixer.h>

// The song playing or fading out, and the queued one; NULL when none.
extern Mix_Music* current_song;
extern Mix_Music* next_song;
extern char current_song_path[256];
extern char next_song_path[256];

// Opens the audio device (32000 Hz, signed 16-bit, mono); a device that does not open
// leaves the game silent, as does a "timidity.cfg" in the game's folder that opening it
// would hang on (not a regular file, or larger than 1 MB), each said on standard output.
// Called once at start-up.
void MusicManagerInitialize();

// Queues a song file, restoring it first if it is in its stored form. Nothing plays
// yet. A file that does not load leaves the queue empty. Every caller passes false
// for keepOnMute; the game has no mute.
void SetNextSong(const char* path, int loops, bool keepOnMute);

// Starts the queued song now when nothing is playing; otherwise fades the current
// song out and the queued one starts once the fade has ended.
void PlayNextSong();

// Silence with both slots empty.
void StopMusic();

// The mixer's music-finished hook, on the audio thread: it only notes the end.
void MusicFinishedPlaying();

// Main thread, at the start of every frame: when the hook has seen the music end,
// frees the finished song and starts the queued one.
void MusicManagerUpdate();

void FreeCurrentSong();
void FreeNextSong();

bool IsMusicPlaying();

// The song stopped and the mixer closed, however often it was opened; after the sound
// chunks are freed.
void resetMusicManager();
