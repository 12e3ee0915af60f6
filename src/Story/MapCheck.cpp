// The rules of a shipped world map and the simulation of a player's progress on it.
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "Story/MapSource.h"
#include "Story/MapWalk.h"
#include "Story/StoryStages.h"

namespace {

std::string cellName(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

// Stop cells count as walkable neighbours, so a path cell between a stop cell and another path
// cell is no dead end.
bool isPath(int v) { return v == MAP_PATH || v == MAP_STOP; }

const int kDx[4] = {1, -1, 0, 0};
const int kDy[4] = {0, 0, 1, -1};

// Cells outside the grid read as MAP_WALL and add nothing to the count.
int pathNeighbours(const MapGrids& g, int x, int y) {
  int n = 0;
  for (int d = 0; d < 4; d++) n += isPath(g.walkAt(x + kDx[d], y + kDy[d]));
  return n;
}

// A stop cell is never a junction, however many ways lead from it.
bool junction(const MapGrids& g, int x, int y) { return g.walkAt(x, y) == MAP_PATH && pathNeighbours(g, x, y) >= 3; }

// The corridors: connected path cells that are not junctions.
std::vector<std::vector<std::pair<int, int>>> corridors(const MapGrids& g) {
  // Each run is flood-filled from its first unseen cell. Stop cells and junctions are never
  // entered, so they split the corridors that meet there. Cells are marked as seen when they are
  // queued, not when they are taken out, so none lands in `run` twice.
  std::vector<std::vector<std::pair<int, int>>> out;
  std::set<std::pair<int, int>> seen;
  for (int x = 0; x < g.gridWidth; x++) {
    for (int y = 0; y < g.gridHeight; y++) {
      if (g.walkAt(x, y) != MAP_PATH || junction(g, x, y) || seen.count({x, y})) continue;
      std::vector<std::pair<int, int>> run = {{x, y}}, todo = {{x, y}};
      seen.insert({x, y});
      while (!todo.empty()) {
        auto [cx, cy] = todo.back();
        todo.pop_back();
        for (int d = 0; d < 4; d++) {
          const int nx = cx + kDx[d], ny = cy + kDy[d];
          if (g.walkAt(nx, ny) != MAP_PATH || junction(g, nx, ny) || seen.count({nx, ny})) continue;
          seen.insert({nx, ny});
          run.push_back({nx, ny});
          todo.push_back({nx, ny});
        }
      }
      out.push_back(run);
    }
  }
  return out;
}

// The statuses of the simulated player record.
std::map<int, int>* simulated = nullptr;

// Answers from the record `simulated` points at; a stage missing there has status 0. The lambda
// captures nothing, so the pointer must be set while the result is in use, and only one simulation
// can run at a time.
MapStages simulatedStages() {
  MapStages s{};
  s.stageStatus = [](int id) {
    auto it = simulated->find(id);
    return it == simulated->end() ? 0 : it->second;
  };
  return s;
}

// The standing cells (stop cells and junctions) a player reaches from home with the
// record the filter allows: every reached stage is cleared with `status` unless the
// filter keeps it uncleared, until nothing more opens. Returns the cells reached.
std::set<std::pair<int, int>> progress(const MapSource& m, int status, const std::function<bool(int)>& clears) {
  std::map<int, int> record;
  simulated = &record;
  const MapStages stages = simulatedStages();
  std::set<std::pair<int, int>> reached;
  // Each pass starts again from home, because a stage cleared in the last one may have opened a
  // way from a cell already visited. A stage changes at most once, so the loop ends, and as the
  // last pass changes nothing, `reached` then matches the final record.
  for (bool changed = true; changed;) {
    changed = false;
    reached.clear();
    std::vector<std::pair<int, int>> todo = {{MAP_HOME_X, MAP_HOME_Y}};
    reached.insert(todo[0]);
    while (!todo.empty()) {
      auto [x, y] = todo.back();
      todo.pop_back();
      for (int d = 0; d < 4; d++) {
        MapWalk w;
        w.grids = m.grids;
        // prevX and prevY keep the cell being left, since stepTarget is given only posX and posY
        // to change.
        w.posX = w.prevX = x;
        w.posY = w.prevY = y;
        // Only CheckDir gets the stage statuses, so they count on entering a corridor, not along
        // it.
        if (!CheckDir(w, stages, d)) continue;
        stepTarget(x, y, d, &w.posX, &w.posY);
        // Walk the corridor as the map does, to a stop cell, a junction or its end.
        for (int steps = 0; steps < m.width * m.height; steps++) {
          if (w.grids.walkAt(w.posX, w.posY) == MAP_STOP || CheckPaths(w) || !SetNextXY(w)) break;
        }
        if (reached.insert({w.posX, w.posY}).second) todo.push_back({w.posX, w.posY});
      }
    }
    for (const MapNode& n : m.nodes) {
      // A stage already at `status` must not set `changed` again, or the outer loop would never
      // end.
      if (n.stageId == 0 || !reached.count({n.x, n.y}) || !clears(n.stageId) || record[n.stageId] == status) {
        continue;
      }
      record[n.stageId] = status;
      changed = true;
    }
  }
  // The record is a local of this function, so the pointer must not outlive it.
  simulated = nullptr;
  return reached;
}

std::string nodeName(const MapNode& n) { return (n.stageId ? "stage " : "place ") + n.name; }

// Checks what the cells and nodes tell without simulating a player. A fault is added to the list
// and the check goes on, so one run can report many.
void checkStructure(const MapSource& m, std::vector<std::string>* faults) {
  const MapGrids& g = m.grids;
  for (int x = 0; x < m.width; x++) {
    for (int y = 0; y < m.height; y++) {
      const bool border = x == 0 || y == 0 || x == m.width - 1 || y == m.height - 1;
      if (border && g.walkAt(x, y) != MAP_WALL) faults->push_back("border cell " + cellName(x, y) + " is not a wall");
      // A path cell needs a way in and a way out; a stop cell may have a single neighbour.
      if (g.walkAt(x, y) == MAP_PATH && pathNeighbours(g, x, y) < 2) {
        faults->push_back("dead end at " + cellName(x, y));
      }
    }
  }
  // Collected before the gates are checked, because a gate may name a stage anywhere in the node
  // list.
  std::set<int> ids;
  for (const MapNode& n : m.nodes) {
    if (n.stageId) ids.insert(n.stageId);
  }
  for (const MapNode& n : m.nodes) {
    if (n.name == "home") {
      if (n.x != MAP_HOME_X || n.y != MAP_HOME_Y) faults->push_back("stop cell " + cellName(n.x, n.y) + " is not the home cell");
    } else if (n.stageId == 0) {
      const MapPlace* place = nullptr;
      for (const MapPlace& p : mapPlaces) {
        if (n.name == p.name) place = &p;
      }
      // Name and cell must both match a row of mapPlaces; an unknown name leaves `place` null and
      // is reported the same way.
      if (place == nullptr || place->x != n.x || place->y != n.y) {
        faults->push_back("stop cell " + cellName(n.x, n.y) + " is no place of the map (" + n.name + ")");
      }
    } else if (n.gate == 0 && n.stageId != 101) {
      // Stage 101 is the one stage allowed to have no gate.
      faults->push_back("stage " + n.name + " has no gate");
    }
  }
  for (int x = 0; x < m.width; x++) {
    for (int y = 0; y < m.height; y++) {
      for (int v : {g.gateAt(x, y), g.gate2At(x, y)}) {
        // A gate is a stage id times 10 plus 0 or 1: 6101 is stage 610 with last digit 1. 6102
        // fails on its digit, and 0 means no gate.
        if (v != 0 && (v % 10 > 1 || !ids.count(v / 10))) {
          faults->push_back("gate " + std::to_string(v) + " at " + cellName(x, y) + " names no stage");
        }
      }
    }
  }
  for (const auto& run : corridors(g)) {
    std::set<std::pair<int, int>> pairs;
    // The layers are compared as an ordered pair, so cells with the same two gates in swapped
    // layers count as different.
    for (auto [x, y] : run) pairs.insert({g.gateAt(x, y), g.gate2At(x, y)});
    if (pairs.size() > 1) {
      faults->push_back("corridor through " + cellName(run[0].first, run[0].second) + " carries different gates");
    }
    for (auto [x, y] : run) {
      const MapHardGate* hard = hardGateAt(x, y);
      if (hard == nullptr) continue;
      bool gated = true;
      // Either layer may carry the gate, but each cell must have it: an element gate of stage 305
      // needs 3050 along the whole corridor, and 3051 does not count.
      for (auto [cx, cy] : run) {
        gated = gated && (g.gateAt(cx, cy) == hard->stageId * 10 || g.gate2At(cx, cy) == hard->stageId * 10);
      }
      if (run.size() > 1 && !gated) {
        faults->push_back("element gate " + cellName(x, y) + " is neither a one-cell link nor in a corridor gated " +
                          std::to_string(hard->stageId * 10));
      }
    }
  }
  // Junctions and stop cells are in no corridor, so the loop above never meets an element gate
  // there.
  for (const MapHardGate& hard : mapHardGates) {
    if (junction(g, hard.x, hard.y) || g.walkAt(hard.x, hard.y) == MAP_STOP) {
      faults->push_back("element gate " + cellName(hard.x, hard.y) + " is not a corridor cell");
    }
  }
}

void checkProgress(const MapSource& m, std::vector<std::string>* faults, std::string* report) {
  const auto all = [](int) { return true; };
  // Both runs clear every stage they reach and differ only in the status given, 3 or 1. A cell
  // reached with 3 but not with 1 is reported as lying behind a special objective.
  const std::set<std::pair<int, int>> full = progress(m, 3, all);
  const std::set<std::pair<int, int>> plain = progress(m, 1, all);
  std::map<int, std::pair<int, int>> perWorld;  // reached, listed
  const MapNode* ending = nullptr;
  bool has610 = false, has813 = false;
  for (const MapNode& n : m.nodes) {
    if (n.name == "ending") ending = &n;
    has610 = has610 || n.stageId == 610;
    has813 = has813 || n.stageId == 813;
    const bool reached = full.count({n.x, n.y}) > 0;
    if (!reached) faults->push_back(nodeName(n) + " is never reached");
    if (reached && !plain.count({n.x, n.y})) faults->push_back(nodeName(n) + " is reached only through a special objective");
    if (n.stageId) {
      // The world is the id's hundreds: stage 610 counts for 6, printed as 'A' + 6 - 1 = 'F'.
      // `reached` adds 1 or 0.
      perWorld[n.stageId / 100].first += reached;
      perWorld[n.stageId / 100].second += 1;
    }
    if (n.special) {
      // A special stage has to open something: for 610, a cell in either gate layer must hold
      // 6101.
      bool opens = false;
      for (int x = 0; x < m.width; x++) {
        for (int y = 0; y < m.height; y++) {
          opens = opens || m.grids.gateAt(x, y) == n.stageId * 10 + 1 || m.grids.gate2At(x, y) == n.stageId * 10 + 1;
        }
      }
      if (!opens) faults->push_back("special stage " + n.name + " opens no cell");
    }
  }
  if (has610) {
    // Here 610 and the stages from world 7 on stay uncleared. Stage 610 must be reached all the
    // same, and no stage from 700 up may be.
    const auto before = progress(m, 3, [](int id) { return id != 610 && id / 100 < 7; });
    bool reached610 = false;
    for (const MapNode& n : m.nodes) {
      if (!before.count({n.x, n.y})) continue;
      reached610 = reached610 || n.stageId == 610;
      if (n.stageId / 100 >= 7) faults->push_back("stage " + n.name + " opens before 610");
    }
    if (!reached610) faults->push_back("stage 610 needs worlds 7 or 8");
  }
  // With all but 813 cleared, the ending place must stay out of reach. A map that lacks either of
  // them skips the test.
  if (has813 && ending != nullptr && progress(m, 3, [](int id) { return id != 813; }).count({ending->x, ending->y})) {
    faults->push_back("the ending place opens before 813");
  }
  std::ostringstream out;
  for (auto [world, counts] : perWorld) {
    out << "world " << static_cast<char>('A' + world - 1) << ": " << counts.first << " of " << counts.second
        << " stages reached\n";
  }
  *report = out.str();
}

}  // namespace

// Both parts add to `faults` without emptying it, while `report` is replaced. The simulation runs
// even when the structure has faults.
void checkMapSource(const MapSource& map, std::vector<std::string>* faults, std::string* report) {
  checkStructure(map, faults);
  checkProgress(map, faults, report);
}

// Compares in both directions: each row takes its node out of `nodes`, so those left at the end
// have no row. If two nodes share an id, the later one is compared. A second row with the same id
// would find its node gone and be reported as having no cell.
void checkMapStages(const MapSource& map, std::vector<std::string>* faults) {
  std::map<int, const MapNode*> nodes;
  for (const MapNode& n : map.nodes) {
    if (n.stageId != 0) nodes[n.stageId] = &n;
  }
  for (int i = 0; i < STORY_STAGES; i++) {
    const StoryStage& row = storyStages[i];
    const std::string id = std::to_string(row.id);
    auto it = nodes.find(row.id);
    if (it == nodes.end()) {
      faults->push_back("stage " + id + " of the stage table has no cell on the map");
      continue;
    }
    const MapNode& n = *it->second;
    if (n.x != row.mapX || n.y != row.mapY) {
      faults->push_back("stage " + id + " lies at " + cellName(n.x, n.y) + ", the stage table puts it at " +
                        cellName(row.mapX, row.mapY));
    }
    const bool special = row.specialObjective[0] != nullptr;
    if (n.special != special) {
      faults->push_back("stage " + id + (special ? " has a special objective the map does not mark"
                                                 : " is marked special without a special objective"));
    }
    nodes.erase(it);
  }
  for (const auto& [id, n] : nodes) faults->push_back("stage " + std::to_string(id) + " is not in the stage table");
}
