/*
 * Runs the external rasterizer and passes text and pixels through files. Render writes the SVG
 * text and gives both paths to RenderFile, which builds the argument list for RunProgram to spawn
 * and wait on; the PNG is then read back if wanted. Each step runs only if the one before
 * succeeded, and its message reaches the caller through error.
 */
#include "tools/pictures/SvgRenderer.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace pictures {

SvgRenderer::SvgRenderer(std::string program) : _program(std::move(program)) {
    // A non-empty ZORBEL_RSVG wins even over a program passed in; an empty one counts as unset.
    if (const char* env = std::getenv("ZORBEL_RSVG"); env && *env) _program = env;
    if (_program.empty()) _program = "rsvg-convert";
}

bool RunProgram(const std::vector<std::string>& args, std::string& error) {
    if (args.empty()) return false;
    std::vector<char*> argv;
    // These pointers borrow from args, which must stay unchanged until the spawn returns; the null
    // after them ends the list.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns its error number, hence strerror(rc) below, and looks a bare name up in
    // PATH.
    int rc = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        error = "cannot run " + args[0] + ": " + std::strerror(rc);
        return false;
    }
    int status = 0;
    // A process ended by a signal fails WIFEXITED and so counts as a failure too.
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = args[0] + " failed on " + args.back();
        return false;
    }
    return true;
}

bool WriteTextFile(const std::string& path, const std::string& text, std::string& error) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << text;
    if (!f.good()) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool ReadTextFile(const std::string& path, std::string& text, std::string& error) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream s;
    s << f.rdbuf();
    text = s.str();
    return true;
}

bool SvgRenderer::RenderFile(const std::string& svgPath, const std::string& pngPath, std::string& error,
                             const std::string& background, int width, int height) const {
    // -u: our sheets are big on purpose; the default guard against huge files would refuse them.
    std::vector<std::string> args{_program, "-u"};
    if (!background.empty()) args.insert(args.end(), {"-b", background});
    if (width > 0) args.insert(args.end(), {"-w", std::to_string(width)});
    if (height > 0) args.insert(args.end(), {"-h", std::to_string(height)});
    // The SVG path has to stay last: RunProgram names the final argument in its failure message.
    args.insert(args.end(), {"-o", pngPath, svgPath});
    return RunProgram(args, error);
}

bool SvgRenderer::Render(const std::string& svgText, const std::string& stem, Image* out, std::string& error,
                         const std::string& background) const {
    std::string svgPath = stem + ".svg", pngPath = stem + ".png";
    if (!WriteTextFile(svgPath, svgText, error)) return false;
    if (!RenderFile(svgPath, pngPath, error, background)) return false;
    if (out && !out->Load(pngPath, error)) return false;
    return true;
}

}  // namespace pictures
