# The portable code on the build machine at 32 bits, where sizes and file offsets go wrong first.
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_CXX_FLAGS_INIT
    "-m32 -msse2 -mfpmath=sse -g1 -D_GLIBCXX_ASSERTIONS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32")
