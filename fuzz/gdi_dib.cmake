# The DIB decoder of the Windows stand-in, through its checked internal entry.
orvane_fuzz_target(gdi_dib DEPENDS winapi)
foreach(target gdi_dib_replay gdi_dib_fuzzer)
  if(TARGET ${target})
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/winapi/src")
  endif()
endforeach()
