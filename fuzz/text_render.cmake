orvane_fuzz_target(text_render DEPENDS winapi)
