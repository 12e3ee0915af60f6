// The figures of the statistics screen: play times as clock texts, the completion
// totals and their bars, and the play statistics of the player record read through the
// skill and level filters. Plain reads of the record and of the extras' counts.
#pragma once

#include <cstdint>

struct PlayerInfo;

// Room formatTime needs: hours of five digits, two colons, minutes, seconds.
enum { FORMAT_TIME_SIZE = 16 };

// Writes "hh:mm:ss" of a frame count (30 frames a second) into buf, which holds at
// least FORMAT_TIME_SIZE characters, and returns buf. Unless steady, the second colon
// is the letter "a" for the later half of each second, which the statistics fonts draw
// as a blank as wide as the colon, so the colon blinks.
char* formatTime(int frames, char* buf, bool steady);

// The filters' value for every skill or every level.
enum { STATS_ALL = 3 };

// Reads of a skill-by-level array (index skill * 3 + level): the single element for a
// skill and a level, else the sum or maximum over the levels, the skills or all nine.
// A maximum over nothing positive is 0.
int64_t getDatum2(const uint32_t* array, int s, int l);
uint32_t getMax2(const uint32_t* array, int s, int l);
int getMax2_8B(const uint8_t* array, int s, int l);
int getMax2_16B(const uint16_t* array, int s, int l);
// Blocks of kind 0 to 7 cleared.
int64_t getDatum3(const PlayerInfo& record, int s, int l, int kind);
// Elementals of two (n 0), three (n 1) and four or more kinds (n 2): their count and
// their best.
int64_t getDatum3_Elem(const PlayerInfo& record, int s, int l, int n);
int getMax3_Elem(const PlayerInfo& record, int s, int l, int n);

// Story completion out of 200: the story's points and the owned extras.
int storyCompletion();
// Puzzles solved, from the record's last cleared puzzle (tens and ones).
int puzzlesSolved();
// Everything together out of 200: slides, puzzles and half the story completion.
int overallCompletion(int storyCompletionValue);

// How much of a completion bar shows: nothing, the whole picture, or its left `columns`
// with the marker just after them.
struct BarFill {
  bool drawn;
  bool whole;
  int columns;
};
// The long bars, for a completion out of 200 (one column per 2).
BarFill longBar(int value);
// The short bars, for a share out of 100 (one column per 10).
BarFill shortBar(int percent);
