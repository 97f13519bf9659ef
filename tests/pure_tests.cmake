# The tests that need no toolkit, for the native build and the cross build alike.
add_executable(pure_tests
  ${CMAKE_CURRENT_LIST_DIR}/cli/printers_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/platform/bmp_decoder_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/platform/item_list_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/platform/number_format_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/platform/progress_text_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/platform/sampled_bmp_reader_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/platform/translation_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/polish_texts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search/depth_profile_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search/engine_matches_reference_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search/estimate_run_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search/exercise_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search/exercise_summary_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search/exhaustive_walk_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search/method_texts_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search/run_texts_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search/search_counts_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search/solution_numbers_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search/solution_writer_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search/step_animation_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search/board_marks_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search/presenters_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search/probe_path_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search/step_jump_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search/step_quiz_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search/step_session_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search/step_session_quiz_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search/step_tree_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search/step_walk_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search/stopped_count_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search/subtree_count_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search/worker_threads_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search/symmetric_solutions_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search/tree_estimate_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search/variant_count_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search/variant_walk_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lesson/lesson_editor_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lesson/lesson_file_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/export/slide_layout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app/step_columns_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/export/write_target_test.cpp)
# The step window's pace of playing is free of the toolkit, and tested with the rest.
target_include_directories(pure_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/search
  ${CMAKE_CURRENT_LIST_DIR}/support ${CMAKE_CURRENT_LIST_DIR}/../app/step)
# The tests read the catalogs of the build.
target_compile_definitions(pure_tests PRIVATE
  KROLOWE_TEST_CATALOGS="${PROJECT_BINARY_DIR}/share/locale")
add_dependencies(pure_tests catalogs)
target_link_libraries(pure_tests PRIVATE cli_parts search platform_core slide_layout step_window_layout file_targets
  GTest::gtest_main)
