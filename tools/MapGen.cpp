// Compiles the world map's text source into the game's three grid files and a listing
// of its cells for the map's pictures, refusing a map that breaks a rule of the map or
// whose stages stand elsewhere than the story's stage table puts them.
// usage: qln_mapgen SOURCE OUTDIR     writes worldmap.mpw, .mpa, .mpa2 and worldmap_cells.txt
//        qln_mapgen --check SOURCE    checks only, and tells how far a player gets
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Screens/Story/StoryStageTable.h"
#include "Story/MapSource.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: qln_mapgen SOURCE OUTDIR\n"
               "       qln_mapgen --check SOURCE\n");
  return 2;
}

bool write(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
  if (!check && argc != 3) return usage();
  const char* sourcePath = check ? argv[2] : argv[1];
  std::ifstream in(sourcePath, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "qln_mapgen: cannot read %s\n", sourcePath);
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  MapSource map;
  std::string error;
  if (!compileMapSource(text.str(), &map, &error)) {
    std::fprintf(stderr, "qln_mapgen: %s: %s\n", sourcePath, error.c_str());
    return 1;
  }
  std::vector<std::string> faults;
  std::string report;
  checkMapSource(map, &faults, &report);
  STORY_FillStageTable();
  checkMapStages(map, &faults);
  for (const std::string& f : faults) std::fprintf(stderr, "qln_mapgen: %s: %s\n", sourcePath, f.c_str());
  if (!faults.empty()) return 1;
  if (check) {
    std::fputs(report.c_str(), stdout);
    return 0;
  }
  const std::string dir = argv[2];
  const bool written = write(dir + "/worldmap.mpw", writeMapLayer(map.grids, MAP_LAYER_WALK)) &&
                       write(dir + "/worldmap.mpa", writeMapLayer(map.grids, MAP_LAYER_GATE)) &&
                       write(dir + "/worldmap.mpa2", writeMapLayer(map.grids, MAP_LAYER_GATE2)) &&
                       write(dir + "/worldmap_cells.txt", mapCellListing(map));
  if (!written) {
    std::fprintf(stderr, "qln_mapgen: cannot write into %s\n", dir.c_str());
    return 1;
  }
  return 0;
}
