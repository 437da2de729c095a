# The marathon: the invulnerable pilot wins everything that can be played, one test for each session.
# `./test -L marathon` runs it alone, and `./test -LE marathon` leaves it out. The scripts are written to build/marathon/,
# so that one that fails can be run by hand.

# A veteran comes home, the commands that follow the name start a session, and the pilot has `seconds` to win it.
function(add_marathon_test name seconds)
    string(JOIN "\n" commands
        "include \"${PROJECT_SOURCE_DIR}/tests/play/parts/veteran.play\""
        ${ARGN}
        "autopilot invulnerable"
        "until playing 10"
        "until over ${seconds}"
        "check state outcome == \"Win\""
        "wait 10  # The results come up.\n")
    set(script ${PROJECT_BINARY_DIR}/marathon/${name}.play)
    file(GENERATE OUTPUT ${script} CONTENT "${commands}")
    add_test(NAME marathon.${name} COMMAND playtest ${script})
    set_tests_properties(marathon.${name} PROPERTIES ENVIRONMENT "${play_environment}" LABELS marathon)
endfunction()

# The longest comes first, to run beside the others.
add_marathon_test(endless 3000 "play 201")

set(difficulties normal hard hell)
foreach(level RANGE 1 60)
    foreach(name ${difficulties})
        list(FIND difficulties ${name} difficulty)
        add_marathon_test(level_${level}_${name} 900
            "set difficulty ${difficulty}" "play ${level}" "expect difficulty ${difficulty}")
    endforeach()
endforeach()

# Each boss at the highest difficulty of the daily challenge.
foreach(boss RANGE 29)
    add_marathon_test(daily_boss_${boss} 600
        "set HackChosenBoss 1" "set TypeBossHackDailyChalenger ${boss}" "set difficultbossHackChalenger 9" "play 490"
        "within 20 check units units.boss has ${boss}")
endforeach()
