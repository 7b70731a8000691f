# Loading a document from bytes, then showing, editing, saving, reloading and destroying
# whatever loaded, on the headless display.
orvane_fuzz_target(document_load DEPENDS orvane_graphics)
foreach(target document_load_replay document_load_fuzzer)
  if(TARGET ${target})
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/test_support")
  endif()
endforeach()
