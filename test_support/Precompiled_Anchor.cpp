// The one source of orvane_test_precompiled, the target that owns the test programs'
// precompiled header.
