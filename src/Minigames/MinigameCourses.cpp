/*
 * Looks up a course by level, sending negative and large levels to index 2 so the index never
 * passes it.
 */
#include "Minigames/MinigameCourses.h"

#include "MinigameCourseTables.h"

namespace {

int courseIndex(int level) { return level == 0 || level == 1 ? level : 2; }

}  // namespace

const RacerCourse& racerCourse(int level) { return kRacerCourseTable[courseIndex(level)]; }
const RollerCourse& rollerCourse(int level) { return kRollerCourseTable[courseIndex(level)]; }
