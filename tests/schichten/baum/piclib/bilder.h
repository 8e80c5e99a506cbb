// clang-format off
#pragma once
#include "platform/kern/text.h"
#include "resources/symbole.h"
