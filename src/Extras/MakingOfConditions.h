// The unlock conditions of the making-of entries: each is true once the quantity it
// names in the player record reaches its threshold (greater than or equal). "Any"
// conditions take the best of the nine skill and level counters, "sum" conditions their
// total.
#pragma once

// Story progress.
bool MOF_ClearedStoryB5();
bool MOF_ClearedStoryF10();
bool MOF_ClearedStoryH13();
bool MOF_ClearedF5();  // the last puzzle of Puzzle Mode solved
// Play time.
bool MOF_Play1Hour();
bool MOF_Play2Hour();
bool MOF_Play5Hour();
// Best scores.
bool MOF_EndlessScore2000();
bool MOF_EndlessScore5000();
bool MOF_TimeAttack1000();
bool MOF_TimeAttack2000();
bool MOF_TimeAttack4000();
bool MOF_Practice5000();
bool MOF_Practice12000();
bool MOF_Practice20000();
// Blocks burst, of every kind.
bool MOF_Clear1000Blocks();
bool MOF_Clear2000Blocks();
bool MOF_Clear5000Blocks();
// Points spent in the shop.
bool MOF_Spend2000();
bool MOF_Spend5000();
bool MOF_Spend9999();
// Best time combo, blue time combos and time chains (Expert).
bool MOF_Make20TimeCombo();
bool MOF_Make30TimeCombo();
bool MOF_Make50TimeCombo();
bool MOF_Make10BlueTimeCombo();
bool MOF_Make25BlueTimeCombo();
bool MOF_Make50TimeChain();
bool MOF_Make100TimeChain();
// Full combos and the biggest elemental.
bool MOF_Make25FullCombos();
bool MOF_Make50FullCombos();
bool MOF_Make100FullCombos();
bool MOF_HiElemental20();
bool MOF_HiElemental25();
bool MOF_HiElemental30();
// Combos and chains.
bool MOF_Make100Combos();
bool MOF_Make200Combos();
bool MOF_Make500Combos();
bool MOF_Make100Chains();
bool MOF_Make200Chains();
bool MOF_Make500Chains();
// Special clears.
bool MOF_Make5FullClear();
bool MOF_Make10FullClear();
bool MOF_Make25FullClear();
bool MOF_Make10QuillonClear();
bool MOF_Make25QuillonClear();
bool MOF_Make50QuillonClear();
bool MOF_Make10KongClear();
bool MOF_Make25KongClear();
bool MOF_Make50KongClear();
// Every other entry of the making-of unlocked, in this pass included.
bool MOF_ClearAllSlides();
