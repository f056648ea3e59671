// Renders one SVG icon to a PNG at its own size and at twice that size
// (name@2x.png), so high-DPI screens get sharp images from the same source.
// With a third argument N it renders one N x N image only (desktop icons).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

static bool render(QSvgRenderer& svg, const QSize& size, const QString& out)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p);
    p.end();
    return img.save(out, "PNG");
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: plumora_svg2png in.svg out.png [size]\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "invalid svg: %s\n", argv[1]);
        return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (argc == 4) {
        const int n = QByteArray(argv[3]).toInt();
        if (n <= 0)
            return 2;
        return render(svg, QSize(n, n), out) ? 0 : 1;
    }
    QString out2x = out;
    out2x.replace(QRegExp("\\.png$"), "@2x.png");
    const QSize size = svg.defaultSize();
    if (!render(svg, size, out) || !render(svg, size * 2, out2x))
        return 1;
    return 0;
}
