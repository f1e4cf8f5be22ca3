# Writes SITE/service-worker.js from TEMPLATE, its cache named after a digest of the site's files.
set(digests "")
foreach(file IN ITEMS index.html manifest.webmanifest icon.svg icon-192.png icon-512.png
                      icon-maskable-512.png)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${digest}")
endforeach()
string(SHA256 KARTINI_SITE_VERSION "${digests}")
string(SUBSTRING "${KARTINI_SITE_VERSION}" 0 16 KARTINI_SITE_VERSION)
configure_file(${TEMPLATE} ${SITE}/service-worker.js @ONLY)
