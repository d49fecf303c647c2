// The shaders: one body of GLSL for OpenGL 3.3 and OpenGL ES 3.0, each with its own first lines.
#include "render/cieniowanie.h"

#include "render/gl.h"

#include <cstdio>
#include <cstring>

namespace {

#ifdef __EMSCRIPTEN__
constexpr const char* NAGLOWEK = "#version 300 es\nprecision highp float;\n";
#else
constexpr const char* NAGLOWEK = "#version 330 core\n";
#endif

// Lighting as the game's pictures were made with: a white light from the eye (0, 0, 1) with no
// ambient of its own; the scene's 0.2 ambient on a white ambient material; the colour as the
// diffuse material; normals as the matrix makes them, never rescaled; clamped per vertex.
constexpr const char* WIERZCHOLKI = R"(
layout(location = 0) in vec3 aPozycja;
layout(location = 1) in vec3 aNormalna;
layout(location = 2) in vec2 aTeks;
layout(location = 3) in mat4 aMvp;
layout(location = 7) in vec3 aWierszNormalnych;
uniform vec4 uKolor;
uniform bool uSwiatlo;
out vec4 vKolor;
out vec2 vTeks;
void main()
{
    gl_Position = aMvp * vec4(aPozycja, 1.0);
    vTeks = aTeks;
    vKolor = uKolor;
    if (uSwiatlo) {
        float rozproszone = max(dot(aWierszNormalnych, aNormalna), 0.0);
        vKolor.rgb = clamp(vec3(0.2) + rozproszone * uKolor.rgb, 0.0, 1.0);
    }
}
)";

// The texture modulates the colour; its alpha is the colour's.
constexpr const char* FRAGMENTY = R"(
in vec4 vKolor;
in vec2 vTeks;
uniform sampler2D uTekstura;
uniform bool uTeksturowane;
out vec4 wynik;
void main()
{
    wynik = vKolor;
    if (uTeksturowane)
        wynik.rgb *= texture(uTekstura, vTeks).rgb;
}
)";

struct {
    GLuint program = 0;
    GLint kolor = -1, swiatlo = -1, teksturowane = -1;
} P;

// The first line of a compiler's or linker's log.
std::string PierwszaLinia(const char* log)
{
    const char* koniec = std::strchr(log, '\n');
    return koniec ? std::string(log, koniec) : std::string(log);
}

GLuint Skompiluj(GLenum rodzaj, const char* cialo, std::string& blad)
{
    const GLuint s = glCreateShader(rodzaj);
    const char* czesci[] = {NAGLOWEK, cialo};
    glShaderSource(s, 2, czesci, nullptr);
    glCompileShader(s);
    GLint ok = GL_FALSE;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok && blad.empty()) {
        char log[1024] = "";
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        blad = std::string(rodzaj == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + PierwszaLinia(log);
    }
    return s;
}

// OpenGL 3.3 on the desktop, OpenGL ES 3.0 in the browser: "OpenGL ES 3.0 ..." or "3.3 ...".
bool WersjaWystarcza(const char* wersja)
{
    int glowna = 0, poboczna = 0;
    const char* es = std::strstr(wersja, "OpenGL ES ");
    if (es)
        return std::sscanf(es + 10, "%d.%d", &glowna, &poboczna) == 2 && glowna >= 3;
    return std::sscanf(wersja, "%d.%d", &glowna, &poboczna) == 2 && (glowna > 3 || (glowna == 3 && poboczna >= 3));
}

std::string Zbuduj()
{
    std::string blad;
    const GLuint w = Skompiluj(GL_VERTEX_SHADER, WIERZCHOLKI, blad);
    const GLuint f = Skompiluj(GL_FRAGMENT_SHADER, FRAGMENTY, blad);
    P.program = glCreateProgram();
    glAttachShader(P.program, w);
    glAttachShader(P.program, f);
    glLinkProgram(P.program);
    glDeleteShader(w);
    glDeleteShader(f);
    GLint ok = GL_FALSE;
    glGetProgramiv(P.program, GL_LINK_STATUS, &ok);
    if (!ok && blad.empty()) {
        char log[1024] = "";
        glGetProgramInfoLog(P.program, sizeof log, nullptr, log);
        blad = "shader program: " + PierwszaLinia(log);
    }
    return blad;
}

} // namespace

std::string ZbudujCieniowanie()
{
    const char* wersja = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!wersja || !WersjaWystarcza(wersja))
        return std::string("the game needs OpenGL 3.3 or OpenGL ES 3.0; this display offers OpenGL ")
            + (wersja ? wersja : "none");
    if (P.program == 0) {
        const std::string blad = Zbuduj();
        if (!blad.empty())
            return blad;
        P.kolor = glGetUniformLocation(P.program, "uKolor");
        P.swiatlo = glGetUniformLocation(P.program, "uSwiatlo");
        P.teksturowane = glGetUniformLocation(P.program, "uTeksturowane");
    }
    glUseProgram(P.program);
    glUniform1i(glGetUniformLocation(P.program, "uTekstura"), 0);
    return "";
}

void UstawWyglad(const float kolor[4], bool swiatlo, unsigned tekstura)
{
    glUniform4fv(P.kolor, 1, kolor);
    glUniform1i(P.swiatlo, swiatlo);
    glUniform1i(P.teksturowane, tekstura != 0);
    if (tekstura != 0)
        glBindTexture(GL_TEXTURE_2D, tekstura);
}
