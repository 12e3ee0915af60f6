// What a board's matches of one frame are worth: points, damage points for the exchange
// and, during danger, the hit points a break restores; the player's lifetime statistics
// and best values counted into the player record.
#pragma once

#include <cstdint>

#include "Engine/PuzzleBoard.h"

// Statistics and best values go into the player record only while this is set
// (off for demonstrations and the tutorial).
extern uint8_t scoreSystemCount;

const int CHAIN_TABLE_SIZE = 11;
extern const int32_t scoreChainMul[CHAIN_TABLE_SIZE];
extern const int32_t scoreChainAdd[CHAIN_TABLE_SIZE];

// Points of this frame; the arena adds them to the board's score. Counts statistics.
int scoreSystem(PuzzleBoard* b);
// Damage points of this frame.
int damageSystem(const PuzzleBoard* b);
// Break points of this frame.
int breakSystem(const PuzzleBoard* b);

// This frame's combo burst every block of one kind on the board: the number of those
// blocks (fullComboIndex: the kind), else 0 (-1).
int fullCombo(const PuzzleBoard* b);
int fullComboIndex(const PuzzleBoard* b);

int scoreFullCombo();
int scoreCombo(int blocks);
// chainNumber counts from 1.
int scoreChain(int blocks, int chainNumber);
int scoreElemental(int blocks, int kinds);
int scoreTimeCombo(int blocks, int skill);
int scoreFong(int blocks);
int scoreAllClear(int blocks);

// Raises the player record's best values to the board's round values; with save, the
// save file is written too. Nothing while counting is off.
void setHiScores(const PuzzleBoard* b, bool save);

// Counting on.
void resetScoreSystemState();
