#pragma once
#include "platform/files/PosixFileServices.h"
