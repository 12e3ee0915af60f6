"""The eight kinds of block and their main colours.

The main colours were chosen so that every pair stays at least 25 CIELAB units apart in
normal vision and under simulated deuteranopia and protanopia; the blocks' marks differ in
shape on top of that.
"""

KINDS = ['fire', 'water', 'wood', 'metal', 'earth', 'wind', 'void', 'inert']
COLOURS = {
    'fire': (235, 87, 28), 'water': (5, 78, 223), 'wood': (111, 196, 98), 'metal': (166, 168, 169),
    'earth': (116, 82, 45), 'wind': (126, 250, 253), 'void': (118, 59, 141), 'inert': (49, 48, 48),
}
# kinds whose mark reads best dark on their light ground
DARK_MARK = {'metal', 'wind', 'wood'}
