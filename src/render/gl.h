// Where the drawing room gets OpenGL from: desktop OpenGL 3.3's functions, or OpenGL ES 3.0's
// under Emscripten (WebGL 2). Only what the two have in common is called.
#pragma once
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#endif
