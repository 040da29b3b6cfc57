#pragma once
// The OpenGL ES 3.0 API, the same on the desktop (through EGL) and in the browser (WebGL 2).
#include <GLES3/gl3.h>
