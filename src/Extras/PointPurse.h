// The point purse, the one writer of the wallet: `RemainingPoints` is capped by the best
// wallet item owned, `TotalPoints` counts every point ever earned and `UsedPoints` every
// point spent.
#pragma once

// The wallet's cap: 9999 with the Ilvo$ Card, 3000 with the Briefcase, 1000 with the
// Wallet, 500 with the Saifu, else 200.
int SHOP_WalletCap();
// Pays points into the wallet up to the cap (the rest is lost) and adds them all to
// `TotalPoints`. Nothing is saved here.
void SHOP_AddPoints(int points);
// The wallet holds `price`.
bool SHOP_CanPay(int price);
// Pays `price` out of the wallet and adds it to `UsedPoints` when the wallet holds it;
// false, and nothing paid, when it does not.
bool SHOP_PayPoints(int price);
