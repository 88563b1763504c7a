#include "records/cost_records.h"
