# cmake -DCOMPILER=<c++> -DSOURCE=<file> -DSOURCE_ROOT=<folder> [-DWRITE=<name>] -P compile_refused.cmake
# Without WRITE the file must compile, warnings being errors; with it, the compiler must refuse
# the file with an error of its own (no crash of the compiler's).
set(flags -std=c++20 -fsyntax-only -Wall -Wextra -Werror -I${SOURCE_ROOT})
if(DEFINED WRITE)
    list(APPEND flags -DKV_A_WRITE -DKV_WRITE_${WRITE})
endif()
execute_process(COMMAND ${COMPILER} ${flags} ${SOURCE} RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT DEFINED WRITE)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the reads and the writer do not compile:\n${output}")
    endif()
elseif(result EQUAL 0)
    message(FATAL_ERROR "the write ${WRITE} compiles")
elseif(output MATCHES "internal compiler error" OR NOT output MATCHES "error:")
    message(FATAL_ERROR "the compiler failed without refusing the write ${WRITE}:\n${output}")
endif()
