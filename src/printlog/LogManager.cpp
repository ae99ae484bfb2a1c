#include "printlog/LogManager.h"
