// SPDX-License-Identifier: MIT
// Build-time tool: draws every picture the window shows at scale 1 and writes their pixels as a
// C++ source file, so that the program shows them without drawing them at start.
//   zevovod_draw_pictures OUTPUT.cpp
#include "svg_picture.h"

#include <cstdio>
#include <fstream>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: zevovod_draw_pictures OUTPUT.cpp\n", stderr);
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "// Written by zevovod_draw_pictures: the pixels of the pictures drawn at build time.\n"
           "#include \"svg_picture.h\"\n\nnamespace\n{\n";
    for (std::size_t i = 0; i < art::DrawnAtBuild.size(); ++i) {
        const art::Drawing& drawing = art::DrawnAtBuild[i];
        const QImage picture = art::DrawSvg(drawing.Svg, QSize(drawing.Pixels, drawing.Pixels));
        out << "alignas(4) const unsigned char Picture" << i << "[] = {";
        const uchar* bytes = picture.constBits();
        for (qsizetype b = 0; b < picture.sizeInBytes(); ++b)
            out << (b % 24 == 0 ? "\n" : "") << int{bytes[b]} << ',';
        out << "};\n";
    }
    out << "} // namespace\n\nconst std::array<const unsigned char*, art::DrawnAtBuild.size()> "
           "art::DrawnPixels{";
    for (std::size_t i = 0; i < art::DrawnAtBuild.size(); ++i)
        out << (i ? ", " : "") << "Picture" << i;
    out << "};\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "zevovod_draw_pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
