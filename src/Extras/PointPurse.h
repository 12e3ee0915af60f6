// The point purse: the wallet `RemainingPoints` is capped by the best wallet item owned,
// while `TotalPoints` counts every point ever earned.
#pragma once

// The wallet's cap: 9999 with the Ilvo$ Card, 3000 with the Briefcase, 1000 with the
// Wallet, 500 with the Saifu, else 200.
int SHOP_WalletCap();
// Pays points into the wallet up to the cap (the rest is lost) and adds them all to
// `TotalPoints`. Nothing is saved here.
void SHOP_AddPoints(int points);
