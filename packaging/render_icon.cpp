// Renders kartini's pixel-art icon at a whole multiple of its size for the desktop's icon theme:
//   render_icon SOURCE.xpm SIZE OUTPUT.png
// Nearest neighbour keeps every source pixel a sharp square that smoothing would blur, so only
// whole multiples are accepted.
#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: render_icon SOURCE.xpm SIZE OUTPUT.png\n");
    return 2;
  }
  const QImage source(QString::fromLocal8Bit(argv[1]));
  if (source.isNull() || source.width() != source.height()) {
    std::fprintf(stderr, "render_icon: %s is no square picture\n", argv[1]);
    return 1;
  }
  bool is_number = false;
  const int size = QString::fromLocal8Bit(argv[2]).toInt(&is_number);
  if (!is_number || size < source.width() || size % source.width() != 0) {
    std::fprintf(stderr, "render_icon: %s is not a whole multiple of %d\n", argv[2],
                 source.width());
    return 1;
  }
  const QImage scaled = source.convertToFormat(QImage::Format_ARGB32)
                            .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (!scaled.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "render_icon: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
