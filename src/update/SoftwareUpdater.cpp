#include "update/SoftwareUpdater.h"
