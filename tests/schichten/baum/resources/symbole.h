// clang-format off
#pragma once
#include "platform/wfenster.h"
