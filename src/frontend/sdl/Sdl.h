#pragma once
// The SDL headers, in one place: only src/frontend/sdl includes this file.
#include <SDL.h>
#include <SDL_ttf.h>
