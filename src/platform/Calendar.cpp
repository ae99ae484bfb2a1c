#include "platform/Calendar.h"
