// SPDX-License-Identifier: MIT
// Test tool: draws a coin of the purse from its vectors at a screen scale, on the play area's
// navy, as the window shows it there when it is drawn sharp; the end-to-end tests compare what a
// compositor shows with it.
//   zevovod_draw_coin KIND SCALE OUTPUT.png
#include "coin_kinds.h"
#include "look.h"
#include "svg_picture.h"

#include <QPainter>
#include <QString>
#include <cstdio>

int main(int argc, char* argv[])
{
    bool kindOk = false, scaleOk = false;
    const std::size_t kind = argc == 4 ? QString::fromLatin1(argv[1]).toUInt(&kindOk) : 0;
    const double scale = argc == 4 ? QString::fromLatin1(argv[2]).toDouble(&scaleOk) : 0;
    if (!kindOk || !scaleOk || kind >= zevovod::CoinKinds.size() || scale <= 0) {
        std::fputs("usage: zevovod_draw_coin KIND SCALE OUTPUT.png\n", stderr);
        return 2;
    }
    const zevovod::CoinKind& coin = zevovod::CoinKinds[kind];
    const QSize pixels = (QSizeF(look::Twips(coin.FirstRowBox).size()) * scale).toSize();
    QImage picture(pixels, QImage::Format_RGB32);
    picture.fill(look::Navy);
    QPainter(&picture).drawImage(0, 0, art::DrawSvg(coin.Picture, pixels));
    if (!picture.save(QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "zevovod_draw_coin: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
