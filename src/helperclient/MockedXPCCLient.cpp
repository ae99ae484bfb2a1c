#include "helperclient/XPCClientProtocol.h"
