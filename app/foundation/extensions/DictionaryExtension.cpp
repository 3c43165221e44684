// app/foundation/extensions/DictionaryExtension.cpp
// The map helpers are templates; this unit keeps the header compiling on its own.
#include "app/foundation/extensions/DictionaryExtension.h"
