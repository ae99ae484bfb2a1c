#include "schedule/ScheduleManager.h"
