# The drawings are rendered by the list viewer's command.
add_dependencies(test_report vuzview)
