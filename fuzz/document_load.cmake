# Loading a document from bytes through the load/save context and the basic loaders.
orvane_fuzz_target(document_load DEPENDS orvane_objects)
