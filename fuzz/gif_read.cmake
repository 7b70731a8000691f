# The GIF reader of image values.
orvane_fuzz_target(gif_read DEPENDS orvane_platform_windows)
