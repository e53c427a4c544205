set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # g++ 12 raises this one inside std::string's own operators.
    add_compile_options(-Wno-restrict)
endif()

option(LUMENFOLD_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(LUMENFOLD_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    # The instrumentation misleads the compiler's flow analysis; the optimized build keeps that warning.
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -Wno-maybe-uninitialized)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Compiles the target's files in batches of neighbours from one folder. They share most of their template code, so a
# cold build takes a third of the time. The price: file-local names must differ within a folder.
option(LUMENFOLD_BATCHES "Compile source files in batches" ON)
if(LUMENFOLD_BATCHES AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # It takes the files of a batch for headers.
    add_compile_options(-Wno-subobject-linkage)
endif()
function(compile_in_batches target batch_size)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${LUMENFOLD_BATCHES} UNITY_BUILD_MODE GROUP)
    foreach(source IN LISTS ARGN)
        cmake_path(RELATIVE_PATH source OUTPUT_VARIABLE folder)
        cmake_path(GET folder PARENT_PATH folder)
        # The libraries' many small folders count as one.
        string(REGEX REPLACE "^(Orvik|OrvikUtils)/.*" "\\1" folder "${folder}")
        string(MAKE_C_IDENTIFIER "${folder}" folder)
        math(EXPR batch "(${placed_${folder}} + 0) / ${batch_size}")
        math(EXPR placed_${folder} "${placed_${folder}} + 1")
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${folder}_${batch})
    endforeach()
endfunction()

# The include folder through which the files of one folder of src/ are seen as "Folder/...": it holds a link to that
# folder alone. A target gets its own and, through what it links, those of the folders its arrows reach, so that an
# include against them fails to compile. tools/check-layers says the same before anything is built.
function(include_folder_of folder result)
    set(root ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    set(${result} ${root} PARENT_SCOPE)
endfunction()

# A library made of every source file in a folder.
function(add_folder_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$|/Platform/Modules/")
    add_library(${name} STATIC ${sources} ${ARGN} ${PROJECT_BINARY_DIR}/Common.cpp)
    target_precompile_headers(${name} REUSE_FROM lumenfold_common)
    target_link_libraries(${name} PUBLIC lumenfold_common)
    compile_in_batches(${name} 12 ${sources})
endfunction()

# A port that the game loads on first use, from beside its executable. It sees the engine's headers but not its code.
function(add_port_module name libraries)
    add_library(lumenfold-${name} MODULE ${ARGN})
    include_folder_of(Platform platform_headers)
    include_folder_of(Engine engine_headers)
    target_include_directories(lumenfold-${name} PRIVATE ${platform_headers} ${engine_headers})
    target_link_libraries(lumenfold-${name} PRIVATE ${libraries})
    set_target_properties(lumenfold-${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    add_dependencies(lumenfold_platform lumenfold-${name})
    install(TARGETS lumenfold-${name} LIBRARY DESTINATION lib/lumenfold)
endfunction()

# An executable whose main file only reads the command line, and so gains nothing from optimization.
function(add_program name main library)
    add_executable(${name} ${main})
    target_compile_options(${name} PRIVATE -O0)
    target_link_libraries(${name} PRIVATE ${library} CLI11::CLI11)
    add_dependencies(${name} lumenfold_content)
endfunction()
