# Compiler settings shared by the library, its tests, examples and benchmarks.
function(quoin_set_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough
    # Results must not depend on whether the compiler fuses a multiply and an add.
    -ffp-contract=off)
  if(QUOIN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(QUOIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# The fuzz build instruments the library for coverage and both sanitizers; the fuzz targets add
# libFuzzer's driver when they link (fuzz/CMakeLists.txt). The sanitizer runtimes live in the
# targets, so the shared library leaves their symbols to be found when it is loaded.
if(QUOIN_BUILD_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
endif()
