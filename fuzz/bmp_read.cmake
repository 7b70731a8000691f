# The BMP reader of image values.
orvane_fuzz_target(bmp_read DEPENDS orvane_platform_windows)
