# Signs a Windows program in place with Authenticode, with Debian's
# osslsigncode: the build's signing step, and the tests' own.
#   cmake -DPROGRAM=Velmora7.scr -DCERTIFICATE=cert.pem -DKEY=key.pem -P signprogram.cmake
find_program(OSSLSIGNCODE osslsigncode)
if(NOT OSSLSIGNCODE)
    message(FATAL_ERROR "osslsigncode is not installed (package osslsigncode)")
endif()
execute_process(COMMAND ${OSSLSIGNCODE} sign -certs ${CERTIFICATE} -key ${KEY} -h sha256 -n Velmora7
                    -in ${PROGRAM} -out ${PROGRAM}.signed
                RESULT_VARIABLE signed)
if(NOT signed EQUAL 0)
    file(REMOVE ${PROGRAM}.signed)
    message(FATAL_ERROR "${PROGRAM} could not be signed")
endif()
file(RENAME ${PROGRAM}.signed ${PROGRAM})
