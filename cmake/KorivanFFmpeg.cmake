# KorivanFFmpeg.cmake: FFmpeg's libraries as Debian packages them (libavformat-dev, libavcodec-dev,
# libswscale-dev, libswresample-dev, libavutil-dev), found through pkg-config, as one imported
# target: korivan::ffmpeg. The platform's video decoder links it; the video generator and the
# video benchmark too. Nothing above MMSYSTEM includes an FFmpeg header.
find_package(PkgConfig REQUIRED)
pkg_check_modules(KORIVAN_FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libswresample libavutil)
if(NOT TARGET korivan::ffmpeg)
  add_library(korivan::ffmpeg INTERFACE IMPORTED)
  target_link_libraries(korivan::ffmpeg INTERFACE PkgConfig::KORIVAN_FFMPEG)
endif()
