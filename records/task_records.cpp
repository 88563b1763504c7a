#include "records/task_records.h"
