# The JDK for the Java bridge. CMake 3.25's FindJNI does not look for Java 17,
# so JAVA_HOME comes from javac's real path (Debian's default-jdk-headless).
# Only the JVM component is asked for: AWT is not installed.
if(NOT JAVA_HOME)
  find_program(BINGO_JAVAC_PROGRAM javac REQUIRED)
  file(REAL_PATH "${BINGO_JAVAC_PROGRAM}" bingo_javac_real)
  get_filename_component(bingo_jdk_bin "${bingo_javac_real}" DIRECTORY)
  get_filename_component(JAVA_HOME "${bingo_jdk_bin}" DIRECTORY)
  set(JAVA_HOME "${JAVA_HOME}" CACHE PATH "The JDK the Java bridge is built against")
endif()
find_package(Java 17 REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)
include(UseJava)
get_filename_component(BINGO_JVM_LIB_DIR "${JAVA_JVM_LIBRARY}" DIRECTORY)
# Every binary that links the bridge finds libjvm where it was built against.
list(APPEND CMAKE_BUILD_RPATH "${BINGO_JVM_LIB_DIR}")
list(APPEND CMAKE_INSTALL_RPATH "${BINGO_JVM_LIB_DIR}")

# The bridge's own Java class (the native invocation handler behind every
# Java interface implemented in C++) is compiled here and embedded as bytes,
# so the bridge needs nothing on the class path.
function(bingo_javabridge_setup target)
  set(src ${CMAKE_SOURCE_DIR}/src/platform/javabridge/java/NativeInvocationHandler.java)
  set(classes ${CMAKE_CURRENT_BINARY_DIR}/javabridge_classes)
  set(class_file ${classes}/javabridge/NativeInvocationHandler.class)
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/javabridge_generated/native_invocation_handler_class.inc)
  add_custom_command(
    OUTPUT ${generated}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${classes}
    COMMAND ${Java_JAVAC_EXECUTABLE} --release 17 -nowarn -d ${classes} ${src}
    COMMAND ${CMAKE_COMMAND} -DIN=${class_file} -DOUT=${generated}
            -P ${CMAKE_SOURCE_DIR}/cmake/EmbedBytes.cmake
    DEPENDS ${src} ${CMAKE_SOURCE_DIR}/cmake/EmbedBytes.cmake
    COMMENT "Compiling the Java bridge's invocation handler")
  target_sources(${target} PRIVATE ${generated})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/javabridge_generated)
  # The JVM stays private to the bridge: no other module sees jni.h.
  target_include_directories(${target} SYSTEM PRIVATE ${JNI_INCLUDE_DIRS})
  target_link_libraries(${target} PRIVATE ${JAVA_JVM_LIBRARY})
endfunction()
