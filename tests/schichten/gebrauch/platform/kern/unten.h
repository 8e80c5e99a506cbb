// clang-format off
#pragma once
// A function of platform/kern/, which every layer above may call, from a template too.
int unten();
