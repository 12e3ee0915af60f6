// A save at a screen's save point that shows the saving icon of the screen manager.
// The save file itself knows nothing of screens; the screens that save call this.
#pragma once

// Shows the saving icon (the manager shows it for its own fixed time whatever `frames`
// says), then saves as savePlayersEncrypt() does and gives its result.
int savePlayersEncrypt(int frames);
