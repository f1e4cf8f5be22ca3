// Renders kartini's vector icon at one size of the desktop's icon theme:
//   render_icon SOURCE.svg SIZE OUTPUT.png
// The picture is drawn for every size from the vector, so no size is a blurred scaling of another.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: render_icon SOURCE.svg SIZE OUTPUT.png\n");
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "render_icon: %s is no SVG picture\n", argv[1]);
    return 1;
  }
  bool is_number = false;
  const int size = QString::fromLocal8Bit(argv[2]).toInt(&is_number);
  if (!is_number || size < 1 || size > 1024) {
    std::fprintf(stderr, "render_icon: %s is no icon size\n", argv[2]);
    return 1;
  }
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  {
    QPainter painter(&icon);
    renderer.render(&painter);
  }
  if (!icon.convertToFormat(QImage::Format_ARGB32).save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "render_icon: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
