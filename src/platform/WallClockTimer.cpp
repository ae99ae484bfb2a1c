#include "platform/WallClockTimer.h"
