/*
 * Compiles a text description of the world map into its walk and gate grids, and lists the result
 * as text. compileMapSource first reads every line into nodes and links, then places the nodes,
 * then lays the corridors between them, so lines may come in any order. It works on a local map
 * and stops at the first fault with a message, mostly carrying the line number. The cell checks
 * rely on the grid starting as all walls: a cell that is no longer a wall is already taken.
 */
#include "Story/MapSource.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "Story/MapWalk.h"

namespace {

std::string at(int line, const std::string& why) { return "line " + std::to_string(line) + ": " + why; }

std::string cellName(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

// The pointer goes into m.nodes and is good only until a node is added.
const MapNode* findNode(const MapSource& m, const std::string& name) {
  for (const MapNode& n : m.nodes) {
    if (n.name == name) return &n;
  }
  return nullptr;
}

// The error returns use the comma operator: the message is stored, then false is returned.
bool parseNode(std::istringstream& in, const std::string& kind, MapNode* n, std::string* why) {
  if (kind != "home" && !(in >> n->name)) return *why = "a " + kind + " needs a name", false;
  // The fixed name lets links refer to it and makes a second home line fail as a duplicate.
  if (kind == "home") n->name = "home";
  if (!(in >> n->x >> n->y)) return *why = "a " + kind + " needs its cell", false;
  std::string word;
  while (in >> word) {
    // A gate without a number falls through and is reported as an unexpected word.
    if (word == "gate" && (in >> n->gate)) continue;
    if (word == "special" && kind == "stage") {
      n->special = true;
      continue;
    }
    return *why = "unexpected '" + word + "'", false;
  }
  if (kind == "stage") {
    n->stageId = std::atoi(n->name.c_str());
    // Turning the number back into text refuses names such as 0205 or 205x, which atoi would read
    // as 205.
    if (n->stageId < 101 || n->stageId > 899 || std::to_string(n->stageId) != n->name) {
      return *why = "a stage is named by its id", false;
    }
  }
  return true;
}

// The cells of a link between two nodes, the nodes themselves left out.
bool linkCells(const MapNode& a, const MapNode& b, const std::vector<std::pair<int, int>>& via,
               std::vector<std::pair<int, int>>* cells, std::string* why) {
  if (via.empty()) {
    if (a.x != b.x && a.y != b.y) return *why = "nodes not in line need via cells", false;
    // One of dx and dy is 0 here. From (2,5) to (5,5) the loop gives (3,5) and (4,5).
    const int dx = (b.x > a.x) - (b.x < a.x), dy = (b.y > a.y) - (b.y < a.y);
    for (int x = a.x + dx, y = a.y + dy; x != b.x || y != b.y; x += dx, y += dy) cells->push_back({x, y});
  } else {
    *cells = via;
  }
  if (cells->empty()) return *why = "the nodes touch: a link needs at least one cell", false;
  std::pair<int, int> prev = {a.x, a.y};
  // The extra turn, at i == size, checks the step from the last cell to node b. A distance of
  // exactly 1 rules out gaps, diagonals and repeated cells, so via cells must be listed in order
  // from a to b.
  for (size_t i = 0; i <= cells->size(); i++) {
    const std::pair<int, int> next = i < cells->size() ? (*cells)[i] : std::make_pair(b.x, b.y);
    if (std::abs(next.first - prev.first) + std::abs(next.second - prev.second) != 1) {
      return *why = "the corridor breaks at " + cellName(next.first, next.second), false;
    }
    prev = next;
  }
  return true;
}

}  // namespace

// Writes out only on success and error only on failure.
bool compileMapSource(const std::string& text, MapSource* out, std::string* error) {
  MapSource m;
  std::istringstream lines(text);
  std::string raw;
  int line = 0;
  struct Link {
    std::string a, b;
    int gate = 0, gate2 = 0;
    std::vector<std::pair<int, int>> via;
    int line;
  };
  std::vector<Link> links;
  std::string why;
  while (std::getline(lines, raw)) {
    line++;
    // Without a '#', find gives npos and the whole line is kept. Blank lines are skipped but still
    // counted, so messages name the right line.
    raw = raw.substr(0, raw.find('#'));
    std::istringstream in(raw);
    std::string kind;
    if (!(in >> kind)) continue;
    if (kind == "size") {
      if (!(in >> m.width >> m.height) || m.width < 1 || m.height < 1 || m.width > MAP_MAX_SIDE ||
          m.height > MAP_MAX_SIDE) {
        return *error = at(line, "the size is 1 to 256 cells each way"), false;
      }
    } else if (kind == "home" || kind == "place" || kind == "stage") {
      MapNode n;
      n.line = line;
      if (!parseNode(in, kind, &n, &why)) return *error = at(line, why), false;
      if (findNode(m, n.name)) return *error = at(line, n.name + " is listed twice"), false;
      m.nodes.push_back(n);
    } else if (kind == "link") {
      Link l;
      l.line = line;
      if (!(in >> l.a >> l.b)) return *error = at(line, "a link joins two nodes"), false;
      std::string word;
      while (in >> word) {
        if (word == "gate") {
          if (!(in >> l.gate)) return *error = at(line, "a gate needs its value"), false;
          if (in >> l.gate2) continue;
          // The second gate value is optional. Trying to read it from a word such as via sets the
          // fail state, which must be cleared before the loop can read that word.
          in.clear();
        } else if (word == "via") {
          int x, y;
          while (in >> x >> y) l.via.push_back({x, y});
          // The pairs end at the first word that is not a number, again by a failed read.
          in.clear();
        } else {
          return *error = at(line, "unexpected '" + word + "'"), false;
        }
      }
      links.push_back(l);
    } else {
      return *error = at(line, "unknown line '" + kind + "'"), false;
    }
  }
  if (m.width == 0) return *error = "no size line", false;
  MapGrids& g = m.grids;
  g.gridWidth = m.width;
  g.gridHeight = m.height;
  g.walkGrid.assign(m.width, std::vector<uint8_t>(m.height, MAP_WALL));
  g.gateGrid.assign(m.width, std::vector<uint16_t>(m.height, 0));
  g.gateGrid2 = g.gateGrid;
  auto inside = [&m](int x, int y) { return x >= 0 && y >= 0 && x < m.width && y < m.height; };
  for (const MapNode& n : m.nodes) {
    if (!inside(n.x, n.y)) return *error = at(n.line, n.name + " lies outside the map"), false;
    // Nodes go in before the links, so a corridor running through a node is caught below.
    if (g.walkGrid[n.x][n.y] != MAP_WALL) return *error = at(n.line, n.name + " shares its cell"), false;
    g.walkGrid[n.x][n.y] = MAP_STOP;
    g.gateGrid[n.x][n.y] = static_cast<uint16_t>(n.gate);
  }
  for (const Link& l : links) {
    const MapNode* a = findNode(m, l.a);
    const MapNode* b = findNode(m, l.b);
    if (!a || !b) return *error = at(l.line, "a link to an unknown node " + (a ? l.b : l.a)), false;
    std::vector<std::pair<int, int>> cells;
    if (!linkCells(*a, *b, l.via, &cells, &why)) return *error = at(l.line, why), false;
    for (auto [x, y] : cells) {
      if (!inside(x, y)) return *error = at(l.line, "the corridor leaves the map"), false;
      // This also catches a via list that returns to its own cell, and two corridors sharing one;
      // paths can therefore share a cell only at a node.
      if (g.walkGrid[x][y] != MAP_WALL) return *error = at(l.line, "the corridor crosses " + cellName(x, y)), false;
      g.walkGrid[x][y] = MAP_PATH;
      g.gateGrid[x][y] = static_cast<uint16_t>(l.gate);
      // Corridor cells carry both gate values, while a node sets only the first layer.
      g.gateGrid2[x][y] = static_cast<uint16_t>(l.gate2);
    }
  }
  *out = std::move(m);
  return true;
}

// Cells come column by column as x, y, walk value and the two gates. Walls are left out, so a cell
// not listed is a wall.
std::string mapCellListing(const MapSource& m) {
  std::ostringstream out;
  out << "size " << m.width << " " << m.height << "\n";
  for (const MapNode& n : m.nodes) out << "node " << n.name << " " << n.x << " " << n.y << "\n";
  for (int x = 0; x < m.width; x++) {
    for (int y = 0; y < m.height; y++) {
      if (m.grids.walkAt(x, y) == MAP_WALL) continue;
      out << "cell " << x << " " << y << " " << m.grids.walkAt(x, y) << " " << m.grids.gateAt(x, y) << " "
          << m.grids.gate2At(x, y) << "\n";
    }
  }
  return out.str();
}
