#include "printing/PrinterManager.h"
