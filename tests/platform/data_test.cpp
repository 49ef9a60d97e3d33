#include "support/test_game.h"
